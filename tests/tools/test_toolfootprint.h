#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class FakeCloudServer;

// Every command run as a user runs it, in a fresh home: the only files it
// may create or change are in its data directory and its output file.
class TestToolFootprint : public QObject
{
    Q_OBJECT

public:
    TestToolFootprint();
    ~TestToolFootprint() override;

private slots:
    void initTestCase();
    void touchesOnlyItsDataAndOutput_data();
    void touchesOnlyItsDataAndOutput();

private:
    std::unique_ptr<FakeCloudServer> m_cloud;
};
