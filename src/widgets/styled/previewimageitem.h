#pragma once

#include <QListWidgetItem>
#include <QString>

// A thumbnail of a PreviewImagesWidget: selectable and draggable, never
// edited, with the key and the image file of its entry.
class PreviewImageItem : public QListWidgetItem
{
public:
    explicit PreviewImageItem(QListWidget *view = nullptr);
    ~PreviewImageItem() override;

    QString key() const { return mKey; }
    void setKey(const QString &key) { mKey = key; }
    QString filePath() const { return mFilePath; }
    void setFilePath(const QString &filePath) { mFilePath = filePath; }

private:
    QString mKey;
    QString mFilePath;
};
