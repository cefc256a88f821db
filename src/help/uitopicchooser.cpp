#include "help/uitopicchooser.h"

#include "ui_uitopicchooser.h"

UITopicChooser::UITopicChooser(const QMap<QString, QUrl> &links, const QString &keyword,
                               QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_UITopicChooser)
{
    ui->setupUi(this);
    const QString boldKeyword = QStringLiteral("<b>%1</b>:").arg(keyword);
    ui->lInformations->setText(tr("Choose a topic for %1").arg(boldKeyword));
    // A title held more than once is listed once per occurrence.
    for (auto it = links.constBegin(); it != links.constEnd(); ++it) {
        auto *item = new QListWidgetItem(it.key(), ui->lwTopics);
        item->setData(Qt::UserRole, links.value(it.key()));
    }
    ui->lwTopics->setCurrentRow(0);
}

UITopicChooser::~UITopicChooser() = default;

QUrl UITopicChooser::link() const
{
    const QList<QListWidgetItem *> selected = ui->lwTopics->selectedItems();
    if (selected.isEmpty())
        return QUrl();
    return selected.first()->data(Qt::UserRole).toUrl();
}

void UITopicChooser::on_lwTopics_itemDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    accept();
}
