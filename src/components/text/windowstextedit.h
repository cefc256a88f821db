#pragma once

#include <QTextEdit>

class QMimeData;

// The text editor shown over a text component while it is edited in place.
// Its selections are copied with the program's own rich-text format beside
// the standard ones, so that formatted text copied in one text component is
// pasted with its formatting into another.
class WindowsTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit WindowsTextEdit(QWidget *parent = nullptr);
    ~WindowsTextEdit() override;

protected:
    QMimeData *createMimeDataFromSelection() const override;
    // The program's own format with its formatting, a Windows HTML
    // clipboard fragment as HTML, anything else as plain text.
    void insertFromMimeData(const QMimeData *source) override;
};
