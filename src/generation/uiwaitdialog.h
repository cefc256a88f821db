#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QMovie;
class Ui_UIWaitDialog;

// A borderless, application-modal message that stands in front of the
// windows while work runs in the GUI thread: one line of text beside an
// optional animation. It never closes itself; its owner shows it, does the
// work and destroys it.
class UIWaitDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UIWaitDialog(const QString &text, QWidget *parent = nullptr);
    ~UIWaitDialog() override;

public slots:
    // Shows the application's loading animation, made once and owned by the
    // dialog.
    void setDefaultMovie();
    // Shows movie, which stays its owner's.
    void setMovie(QMovie *movie);
    void setText(const QString &text);

private:
    std::unique_ptr<Ui_UIWaitDialog> ui;
    QMovie *mMovie = nullptr;
};
