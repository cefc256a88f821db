#pragma once

#include <QObject>

// Counts the calls of its slot: the receiver tests hand to a widget that
// reports changes to a slot it is given.
class ChangeReceiver : public QObject
{
    Q_OBJECT

public slots:
    void onChanged();

public:
    int calls = 0;
};
