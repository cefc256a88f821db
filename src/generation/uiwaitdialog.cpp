/*
 * Sets up a frameless modal dialog around a text label and a movie label.
 */
#include "generation/uiwaitdialog.h"

#include "ui_uiwaitdialog.h"

#include <QMovie>

UIWaitDialog::UIWaitDialog(const QString &text, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui_UIWaitDialog>())
{
    setWindowModality(Qt::ApplicationModal);
    ui->setupUi(this);
    // An empty text keeps whatever the form itself provides.
    if (!text.isEmpty())
        setText(text);
}

UIWaitDialog::~UIWaitDialog() = default;

void UIWaitDialog::setDefaultMovie()
{
    // Later calls reuse the same movie, already started; setMovie itself starts nothing, so a
    // caller's own movie must be started by the caller.
    if (!mMovie) {
        mMovie = new QMovie(this);
        mMovie->setFileName(QStringLiteral(":/images/loading.gif"));
        mMovie->start();
    }
    setMovie(mMovie);
}

void UIWaitDialog::setMovie(QMovie *movie)
{
    ui->lMovie->clear();
    ui->lMovie->setMovie(movie);
}

void UIWaitDialog::setText(const QString &text)
{
    ui->lText->setText(text);
}
