/*
 * Declares the night-study test slots; they need no shared state or directory.
 */
#pragma once

#include <QObject>

class TestNightStudy : public QObject
{
    Q_OBJECT

private slots:
    void pooledAndSpread_data();
    void pooledAndSpread();
    void csvShowsMissingFiguresAsEmptyCells();
};
