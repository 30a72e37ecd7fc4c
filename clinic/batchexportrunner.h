#pragma once

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

#include "batchexport.h"

// Runs a BatchExport on a thread of its own, so that the window stays
// responsive while a month of nights is painted and written. Progress and
// the end arrive as queued signals on the runner's thread.
class BatchExportRunner : public QObject
{
    Q_OBJECT

public:
    explicit BatchExportRunner(std::unique_ptr<BatchExport> batch, QObject *parent = nullptr);
    ~BatchExportRunner() override;

    void start();
    // Asks the batch to stop after the file it is writing; finished() follows.
    void cancel() { m_cancel = true; }

    const BatchExport &batch() const { return *m_batch; }
    BatchExport::Outcome outcome() const { return m_outcome; }

signals:
    void progress(int done, int total, const QString &file);
    void finished(int outcome);

private:
    std::unique_ptr<BatchExport> m_batch;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    BatchExport::Outcome m_outcome = BatchExport::Outcome::Done;
};
