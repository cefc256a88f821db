#pragma once

#include <QListWidget>

// The thumbnails of the site models offered when a new site is created.
class PreviewSitesWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit PreviewSitesWidget(QWidget *parent = nullptr);
};
