#pragma once

#include <QDialog>
#include <QMap>
#include <QScopedPointer>
#include <QUrl>

class QListWidgetItem;
class Ui_UITopicChooser;

// Asks which of several help pages an index keyword should open.
class UITopicChooser : public QDialog
{
    Q_OBJECT

public:
    UITopicChooser(const QMap<QString, QUrl> &links, const QString &keyword,
                   QWidget *parent = nullptr);
    ~UITopicChooser() override;

    // The address of the selected page; empty when nothing is selected.
    QUrl link() const;

protected slots:
    void on_lwTopics_itemDoubleClicked(QListWidgetItem *item);

private:
    QScopedPointer<Ui_UITopicChooser> ui;
};
