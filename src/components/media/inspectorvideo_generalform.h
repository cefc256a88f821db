#pragma once

class PlainTextHighlighter;
class QLabel;
class QVBoxLayout;
class QWidget;

// The widgets of the embed-code video's page: a hint above the field that
// takes the pasted code. Every pointer belongs to the page's widget tree.
class Ui_inspect_video_generalClass
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_6 = nullptr;
    PlainTextHighlighter *edit_online_code = nullptr;
};
