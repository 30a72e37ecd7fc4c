/*
 * Declares the Qt Test class for AppConfig. qExec runs the private slots as tests, each _data slot
 * supplies rows to the slot of the same name, and init() runs before each test.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void freshInstallationDefaults();
    void firstStartUnit_data();
    void firstStartUnit();
    void languageLookups_data();
    void languageLookups();
    void saveWritesTheSelectedLanguage();
    void roundTripKeepsEveryValue();
    void unenteredDetailsStayUnentered_data();
    void unenteredDetailsStayUnentered();
    void defaultPatientBirthdayRoundTrip_data();
    void defaultPatientBirthdayRoundTrip();
    void birthdayReadToleratesPunctuation_data();
    void birthdayReadToleratesPunctuation();
    void wrongTypesReadAsNull_data();
    void wrongTypesReadAsNull();
    void saveFailureIsReported();
    void instanceIsPassiveAndOneObjectFromAnyThread();

private:
    /* Writes the given lines under a [General] header into this test's config.ini and returns its
       path. */
    QString writeIni(const QByteArray &lines);

    /* Replaced by init() before each test, which also deletes the previous directory. */
    QScopedPointer<QTemporaryDir> m_dir;
};
