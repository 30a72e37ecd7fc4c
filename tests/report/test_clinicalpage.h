/*
 * Declares the clinical page tests. writePdf and pageTexts are helpers shared by the slots, and
 * m_dir is the temporary directory holding every PDF they write.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestClinicalPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void extraPageLeavesTheStandardPages_data();
    void extraPageLeavesTheStandardPages();
    void undefinedFiguresShowAsDashes();
    void footerOnEveryPageBelowEverything_data();
    void footerOnEveryPageBelowEverything();

private:
    QString writePdf(const QString &name, bool clinical, const QString &branch, int seconds);
    QStringList pageTexts(const QString &pdf);

    QTemporaryDir m_dir;
};
