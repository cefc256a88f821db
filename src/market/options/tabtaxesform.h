#pragma once

class QButtonGroup;
class QFrame;
class QGridLayout;
class QLabel;
class QListWidget;
class QRadioButton;
class QVBoxLayout;
class QWidget;
class StylizedButton;

// The widgets of the Taxes page: the shop-wide tax mode on the left, the
// countries with a treatment of their own on the right. Every pointer
// belongs to the page.
class Ui_TabTaxes
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QGridLayout *gridLayout = nullptr;
    QWidget *widget_6 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_4 = nullptr;
    QFrame *line = nullptr;
    QWidget *wTVAMode = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QRadioButton *rbNoTVA = nullptr;
    QRadioButton *rbTVAInPrice = nullptr;
    QRadioButton *rbTVAInFinalPrice = nullptr;
    QWidget *widget_3 = nullptr;
    QGridLayout *gridLayout_11 = nullptr;
    QLabel *lTVACountries = nullptr;
    QListWidget *lwTVACountries = nullptr;
    StylizedButton *pbEditTVA = nullptr;
};
