#pragma once

#include <QStandardItemModel>

// The rows of the hosting-provider list: display name, host code and the
// key the list is sorted by ("<order>_<display name>").
class HostListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit HostListModel(QObject *parent = nullptr);

    // Appends one row. A lower order sorts first whatever the name.
    void addProvider(const QString &code, const QString &displayName, int order);
};
