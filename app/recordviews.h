#pragma once

#include <QString>

class QDialog;
class QWidget;

// What the window shows of the stored nights: the oxygen report of the open
// recording, the trend of one recorder, and the night chart beside them.
namespace RecordViews {

// The recording open in MySingleton.
QWidget *createReportView(QWidget *parent);
// The stored nights of one recorder.
QWidget *createTrendView(const QString &sn, QWidget *parent);
// A window of its own with the open recording's night chart and events;
// it deletes itself when closed.
QDialog *createNightWindow(QWidget *parent);

} // namespace RecordViews
