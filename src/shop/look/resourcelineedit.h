#pragma once

#include <QLineEdit>

class QToolButton;

// A line edit for a reference to one of the site's images: typed, or picked
// in the resource library with the small button inside its right end. The
// text is kept exactly as typed or chosen.
class ResourceLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ResourceLineEdit(QWidget *parent = nullptr);
    ~ResourceLineEdit() override;

    QToolButton *chooseButton() const { return mButton; }

public slots:
    void chooseResource();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *mButton = nullptr;
};
