#pragma once

#include <QList>
#include <QWidget>

class QBoxLayout;
class StylizedButton;

// A bar of three-image buttons lined up without gaps, so that they read as
// one segmented control. It keeps each button's orientation and first/last
// flags in step with the buttons it holds.
class StylizedGroupButton : public QWidget
{
    Q_OBJECT

public:
    explicit StylizedGroupButton(QWidget *parent = nullptr,
                                 Qt::Orientation orientation = Qt::Horizontal);
    ~StylizedGroupButton() override;

    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const;

    // A button already in the bar is ignored.
    void addButton(StylizedButton *button);

    // A stretch after the last button keeps the buttons at their natural
    // size at the start of the bar; on for a new bar.
    void setTrailingStretch(bool on);
    bool trailingStretch() const;

    // The layout's size hint.
    QSize minimumSizeHint() const override;

public slots:
    // Forgets the button (also reached when it is destroyed) and restyles the
    // others; the button itself is left as it is.
    void removeButton(QObject *button);

private:
    void updateButtons();

    QList<StylizedButton *> mButtons;
    QBoxLayout *mLayout = nullptr;
    bool mTrailingStretch = false;
};
