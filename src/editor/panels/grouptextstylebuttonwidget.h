#pragma once

#include <QFlags>
#include <QFrame>
#include <QIcon>

class QButtonGroup;

// Three independent toggle buttons, Bold, Italic and Underline, that edit a
// text style as a set of flags.
class GroupTextStyleButtonWidget : public QFrame
{
    Q_OBJECT

public:
    enum StyleFlag {
        None = 0,
        Bold = 1,
        Italic = 2,
        Underline = 4
    };
    Q_ENUM(StyleFlag)
    Q_DECLARE_FLAGS(Style, StyleFlag)
    Q_FLAG(Style)

    explicit GroupTextStyleButtonWidget(QWidget *parent = nullptr);
    ~GroupTextStyleButtonWidget() override;

    // Read from the buttons' checked states.
    Style style() const;
    // The icon of the button of flag 1, 2 or 4; an empty icon otherwise.
    static QIcon iconForFlag(int flag);
    void updateIcons();

    QSize minimumSizeHint() const override;

signals:
    void styleChanged(GroupTextStyleButtonWidget::Style style);
    void styleFlagChanged(GroupTextStyleButtonWidget::StyleFlag styleFlag, bool setted);
    void valueChanged(int style);

public slots:
    // Shows or hides the button of one flag.
    void setButtonEnabled(GroupTextStyleButtonWidget::StyleFlag flag, bool enabled = true);
    // Checks the buttons from the flags and reports the change, unless the
    // style is already shown.
    void setStyle(GroupTextStyleButtonWidget::Style style);
    void setValue(int style);

protected slots:
    // id -1 reports every flag.
    void group_buttonClicked(int id);

protected:
    void changeEvent(QEvent *event) override;

private:
    bool isChecked(int id) const;

    QButtonGroup *m_group;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GroupTextStyleButtonWidget::Style)
