#pragma once

#include "widgets/styled/stylizedbuttonv2.h"

#include <QMargins>
#include <QString>

// A large themed button of the web-space chooser that carries a bold title
// above a short description, both centred vertically within its margins.
class UsersChoiceButton : public StylizedButtonV2
{
    Q_OBJECT

public:
    explicit UsersChoiceButton(QWidget *parent = nullptr);
    ~UsersChoiceButton() override;

    void setTextMargins(int left, int top, int right, int bottom);
    QMargins textMargins() const { return m_textMargins; }
    void setTitle(const QString &title);
    QString title() const { return m_title; }
    void setDescription(const QString &description);
    QString description() const { return m_description; }

    // Where the title and the description go within the button.
    void textRects(QRect *titleRect, QRect *descriptionRect) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMargins m_textMargins;
    QString m_title;
    QString m_description;
};
