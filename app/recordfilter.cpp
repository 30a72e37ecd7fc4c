/*
 * Hides and shows rows of a tree view to match a search text, leaving its model untouched. setText
 * trims the text and calls reapply, which walks recorders, months and nights and decides each
 * night from its containers' labels or its own texts. A month or recorder is then shown only when
 * something beneath it is shown. Patient names come from the record database and are cached by
 * flowid for one pass.
 */
#include "recordfilter.h"

#include <QTreeView>

#include "appconfig.h"
#include "mytreeviewmodel.h"
#include "patientinfo.h"
#include "recorddatabase.h"

RecordFilter::RecordFilter(QTreeView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{
}

void RecordFilter::setText(const QString &text)
{
    m_text = text.trimmed();
    reapply();
}

void RecordFilter::reapply()
{
    QAbstractItemModel *model = m_view->model();
    if (!model)
        return;
    // The name cache lives for one pass only, so names changed since the last pass are read again.
    m_patientNames.clear();
    const bool filtering = !m_text.isEmpty();
    for (int d = 0; d < model->rowCount(); ++d) {
        const QModelIndex device = model->index(d, 0);
        // A recorder whose label holds the text shows all its nights; so does a month, which also
        // inherits its recorder's match.
        const bool deviceMatches = !filtering || device.data().toString().contains(m_text, Qt::CaseInsensitive);
        bool anyMonth = false;
        for (int m = 0; m < model->rowCount(device); ++m) {
            const QModelIndex month = model->index(m, 0, device);
            const bool monthMatches = deviceMatches || month.data().toString().contains(m_text, Qt::CaseInsensitive);
            bool anyNight = false;
            for (int r = 0; r < model->rowCount(month); ++r) {
                const QModelIndex night = model->index(r, 0, month);
                // show comes before the or, so every row gets its visibility set even after a
                // match has been found.
                anyNight = show(night, monthMatches || recordingMatches(night)) || anyNight;
            }
            anyMonth = show(month, anyNight) || anyMonth;
            // Nights found inside a month are what the user looks for: open it.
            if (filtering && anyNight && !monthMatches)
                m_view->expand(month);
        }
        show(device, anyMonth);
        if (filtering && anyMonth && !deviceMatches)
            m_view->expand(device);
    }
}

bool RecordFilter::show(const QModelIndex &index, bool shown)
{
    m_view->setRowHidden(index.row(), index.parent(), !shown);
    return shown;
}

bool RecordFilter::recordingMatches(const QModelIndex &night) const
{
    const QString sn = night.data(MyTreeViewModel::SerialRole).toString();
    const QString checkTime = night.data(MyTreeViewModel::CheckTimeRole).toString();
    const QDateTime start = QDateTime::fromString(checkTime, QStringLiteral("yyyyMMddhhmmss"));
    const QLocale locale = AppConfig::instance().windowLocale();
    // The date as the tree shows it, as ISO digits, and with the month
    // written out in the interface language.
    const QStringList texts = {
        night.data().toString(),
        sn,
        night.data(MyTreeViewModel::RemarkRole).toString(),
        start.toString(QStringLiteral("yyyy-MM-dd")),
        locale.toString(start.date(), QStringLiteral("d MMMM yyyy")),
        locale.toString(start.date(), QStringLiteral("MMMM d, yyyy")),
        patientName(sn, checkTime),
    };
    for (const QString &text : texts) {
        if (text.contains(m_text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString RecordFilter::patientName(const QString &sn, const QString &checkTime) const
{
    const QString flowid = sn + checkTime;
    auto found = m_patientNames.constFind(flowid);
    if (found != m_patientNames.constEnd())
        return *found;
    PatientInfo patient;
    // A night without a stored patient caches an empty name, so the database is not asked about it
    // twice in a pass.
    const QString name = RecordDatabase::instance().patientOfRecord(flowid, patient) ? patient.name() : QString();
    m_patientNames.insert(flowid, name);
    return name;
}
