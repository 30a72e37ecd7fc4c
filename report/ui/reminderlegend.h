#pragma once

#include <QWidget>

class OxiDataController;

// A line beside the report that says what the small black triangles under
// its curves are: moments the recorder's reminder was on, not drops. The
// pages themselves stay as printed.
class ReminderLegend : public QWidget
{
    Q_OBJECT

public:
    explicit ReminderLegend(QWidget *parent = nullptr);

    // True when the night has a sample with either reminder on, so its
    // charts carry marks worth explaining.
    static bool hasReminderMarks(const OxiDataController &night);
    static QString text();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int markWidth() const;
};
