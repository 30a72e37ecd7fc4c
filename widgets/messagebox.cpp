/*
 * Shows modal message boxes chosen by button flags and returns the flag of the clicked button.
 * show() first hands out queued test answers. On a headless platform it returns the Escape answer
 * without showing a box. Otherwise it builds a QMessageBox with build() and runs it with run().
 * Both skipped paths record the request in a process-wide list that takeAsked() empties. Flags
 * other than Ok, Cancel, Yes and No are dropped, and a set left empty becomes Ok.
 */
#include "messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QPushButton>

namespace {
// Function-local statics exist on first use, whatever the order of static initialization; queued
// answers are consumed first in, first out.
QList<int> &preAnswers()
{
    static QList<int> answers;
    return answers;
}

QList<MessageBox::Asked> &askedBoxes()
{
    static QList<MessageBox::Asked> asked;
    return asked;
}

// A box without any known flag still needs a way out.
int usableButtons(int buttons)
{
    const int known = MessageBox::Ok | MessageBox::Cancel | MessageBox::Yes | MessageBox::No;
    // E.g. Yes|0x1 keeps Yes, while 0x1 alone has no known flag and yields Ok.
    return (buttons & known) ? (buttons & known) : MessageBox::Ok;
}
} // namespace

int MessageBox::escapeAnswer(int buttons)
{
    buttons = usableButtons(buttons);
    if (buttons & Cancel)
        return Cancel;
    if (buttons & No)
        return No;
    // A power of two has one bit set: Ok alone gives Ok, while Ok|Yes gives 0, so Escape does
    // nothing there.
    const bool onlyOne = (buttons & (buttons - 1)) == 0;
    return onlyOne ? buttons : 0;
}

std::unique_ptr<QMessageBox> MessageBox::build(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                               const QString &text, int buttons, const QMap<int, QString> &labels,
                                               int defaultButton)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setModal(true);
    box->setIcon(icon);
    box->setWindowTitle(title);
    box->setText(text);

    struct Choice {
        Button flag;
        QString label;
        QMessageBox::ButtonRole role;
    };
    const Choice choices[] = {
        {Ok, tr("OK"), QMessageBox::AcceptRole},
        {Cancel, tr("Cancel"), QMessageBox::RejectRole},
        {Yes, tr("Yes"), QMessageBox::YesRole},
        {No, tr("No"), QMessageBox::NoRole},
    };
    buttons = usableButtons(buttons);
    const int escape = escapeAnswer(buttons);
    QPushButton *cancel = nullptr;
    QPushButton *no = nullptr;
    QPushButton *chosenDefault = nullptr;
    // Buttons are added in the table's order, each tagged with its flag so run() can map the click
    // back to a flag whatever its label says.
    for (const Choice &choice : choices) {
        if (!(buttons & choice.flag))
            continue;
        // A label the caller gave for this flag replaces the translated default.
        QPushButton *button = box->addButton(labels.value(choice.flag, choice.label), choice.role);
        button->setProperty(flagProperty, int(choice.flag));
        if (choice.flag == Cancel)
            cancel = button;
        if (choice.flag == No)
            no = button;
        if (choice.flag == defaultButton)
            chosenDefault = button;
        if (choice.flag == escape)
            box->setEscapeButton(button);
    }
    // Without a default that matches an added button, Enter goes to No, then Cancel; a box of only
    // Ok and/or Yes gets no default set here.
    if (!chosenDefault)
        chosenDefault = no ? no : cancel;
    if (chosenDefault)
        box->setDefaultButton(chosenDefault);
    return box;
}

int MessageBox::run(QMessageBox &box)
{
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    // When no button was clicked, the answer is 0.
    return clicked ? clicked->property(flagProperty).toInt() : 0;
}

bool MessageBox::isInvisiblePlatform()
{
    // Without a QApplication, for example under a plain QCoreApplication in tests, no widget can
    // be shown.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

int MessageBox::show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                     int buttons)
{
    return show(parent, icon, title, text, buttons, {});
}

int MessageBox::show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text, int buttons,
                     const QMap<int, QString> &labels, int defaultButton)
{
    if (!preAnswers().isEmpty()) {
        askedBoxes().append({icon, title, text, buttons});
        // The requested buttons are recorded, and the queued flag is returned even if the box
        // offers no such button.
        return preAnswers().takeFirst();
    }
    // Nobody could click a box here (tests, headless runs): waiting would hang
    // for ever, so the box answers as if dismissed, the cautious choice.
    if (isInvisiblePlatform()) {
        askedBoxes().append({icon, title, text, buttons});
        qWarning().noquote() << "message box not shown on this platform:" << title << '|' << text;
        return escapeAnswer(buttons);
    }
    const std::unique_ptr<QMessageBox> box = build(parent, icon, title, text, buttons, labels, defaultButton);
    return run(*box);
}

int MessageBox::critical(QWidget *parent, const QString &title, const QString &text, int buttons)
{
    return show(parent, QMessageBox::Critical, title, text, buttons);
}

int MessageBox::information(QWidget *parent, const QString &title, const QString &text, int buttons)
{
    return show(parent, QMessageBox::Information, title, text, buttons);
}

int MessageBox::question(QWidget *parent, const QString &title, const QString &text, int buttons)
{
    return show(parent, QMessageBox::Question, title, text, buttons);
}

int MessageBox::warning(QWidget *parent, const QString &title, const QString &text, int buttons)
{
    return show(parent, QMessageBox::Warning, title, text, buttons);
}

void MessageBox::preAnswer(int flag)
{
    preAnswers().append(flag);
}

void MessageBox::clearPreAnswers()
{
    preAnswers().clear();
}

QList<MessageBox::Asked> MessageBox::takeAsked()
{
    QList<Asked> asked;
    // Swapping empties the shared list while returning its contents, so each call gives only the
    // boxes asked since the previous call.
    asked.swap(askedBoxes());
    return asked;
}
