#pragma once

#include <QDialog>

#include <memory>

class Ui_SearchTraductorDialog;

// Asks the text that the translation editor looks for among its messages.
class SearchTraductorDialog : public QDialog
{
    Q_OBJECT

public:
    SearchTraductorDialog(QWidget *parent, const QString &text);
    ~SearchTraductorDialog() override;

    // The typed text, trimmed, inner runs of white space made one space.
    QString text() const;

public slots:
    void findNext();

private:
    std::unique_ptr<Ui_SearchTraductorDialog> ui;
};
