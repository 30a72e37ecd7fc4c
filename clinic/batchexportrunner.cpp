/*
 * Owns one BatchExport and runs it once on a QThread that it parents, and the destructor sets the
 * cancel flag and waits for that thread.
 */
#include "batchexportrunner.h"

BatchExportRunner::BatchExportRunner(std::unique_ptr<BatchExport> batch, QObject *parent)
    : QObject(parent)
    , m_batch(std::move(batch))
{
}

BatchExportRunner::~BatchExportRunner()
{
    // The batch must not outlive its owner half-way through a file.
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
    }
}

void BatchExportRunner::start()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this] {
        m_outcome = m_batch->run(
            [this](int done, int total, const QString &file) { emit progress(done, total, file); }, m_cancel);
    });
    m_thread->setParent(this);
    // finished only fires after run() has returned, so m_outcome holds the batch's final result by
    // the time it is read here.
    connect(m_thread, &QThread::finished, this, [this] { emit finished(int(m_outcome)); });
    m_thread->start();
}
