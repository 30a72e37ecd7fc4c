#pragma once

#include <QCoreApplication>
#include <QString>

#include "outputfile.h"

class NightStudy;
class QIODevice;
class QPainter;
class QRectF;

// The study on A4: portrait while its nights fit beside the pooled and
// spread columns, landscape pages of up to eight nights each beyond that,
// every page with the row names and the pooled and spread columns.
class StudyPdf
{
    Q_DECLARE_TR_FUNCTIONS(StudyPdf)

public:
    static constexpr int resolution = 300;
    static constexpr int portraitNights = 3;
    static constexpr int landscapeNights = 8;

    // subtitle: who and which dates, as the caller names them.
    StudyPdf(const NightStudy &study, const QString &subtitle);

    int pageCount() const;
    bool isLandscape() const;
    bool write(QIODevice *device) const;
    OutputFile::Result writeFile(OutputFile &file) const;
    bool writeFile(const QString &path, QString *error = nullptr) const;

    // Paints page index onto a page of the given size in millimetres
    // scaled to device units; the study view's preview uses it too.
    void paintPage(QPainter &painter, int index, double unitsPerMm) const;

private:
    int nightsPerPage() const;

    const NightStudy &m_study;
    QString m_subtitle;
};
