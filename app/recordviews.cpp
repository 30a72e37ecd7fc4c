/*
 * Creates the report, trend and night widgets; the report and night views read the recording open
 * in MySingleton at the moment they are made.
 */
#include "recordviews.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "mysingleton.h"
#include "nightview.h"
#include "oxidatacontroller.h"
#include "o2reportwidget.h"
#include "trendwidget.h"

QWidget *RecordViews::createReportView(QWidget *parent)
{
    return new O2ReportWidget(MySingleton::instance().reportInput(), parent);
}

QWidget *RecordViews::createTrendView(const QString &sn, QWidget *parent)
{
    return new TrendWidget(sn, parent);
}

QDialog *RecordViews::createNightWindow(QWidget *parent)
{
    // A recording must be open: the shared pointer is dereferenced without a check.
    const OxiDataController &night = *MySingleton::instance().recording();
    auto *window = new QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // The window deletes itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("nightWindow"));
    window->setWindowTitle(NightView::tr("Night of %1").arg(night.startDateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(new NightView(night, window));
    // Most of the screen, whatever its size: the chart wants the width.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect space = screen->availableGeometry();
    // For 1920 by 1040 pixels available this gives 1728 by 936, which is then centred.
    window->resize(space.width() * 9 / 10, space.height() * 9 / 10);
    window->move(space.center() - window->rect().center());
    return window;
}
