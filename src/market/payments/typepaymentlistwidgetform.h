#pragma once

class QHBoxLayout;
class QListWidget;
class QWidget;
class StylizedButton;
class StylizedGroupButton;

// The widgets of the accepted payment list: the list of payment types with
// a vertical bar of edit, up and down buttons beside it. Every pointer
// belongs to the widget tree of the list.
class Ui_TypePaymentListWidget
{
public:
    void setupUi(QWidget *widget);
    void retranslateUi(QWidget *widget);

    QHBoxLayout *horizontalLayout = nullptr;
    QListWidget *lwAcceptedPayment = nullptr;
    StylizedGroupButton *sgbPaymentList = nullptr;
    StylizedButton *sbPaymentListEdit = nullptr;
    StylizedButton *sbPaymentListUp = nullptr;
    StylizedButton *sbPaymentListDown = nullptr;
};
