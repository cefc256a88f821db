#pragma once

#include <QLabel>

// What a settings page that this version can't edit yet shows in its place:
// the sentence saying what is missing, centred over the page.
class MissingSettingsLabel : public QLabel
{
    Q_OBJECT

public:
    MissingSettingsLabel(const QString &text, QWidget *page);
};
