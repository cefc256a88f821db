/*
 * Decodes the file in run() and converts it to premultiplied ARGB, which QPainter draws fast; a
 * failed read stays null throughout.
 */
#include "components/image/asynchrounousimageloader.h"

AsynchrounousImageLoader::AsynchrounousImageLoader(const QString &path)
    : m_path(path)
{
}

AsynchrounousImageLoader::~AsynchrounousImageLoader() = default;

void AsynchrounousImageLoader::run()
{
    if (m_path.isEmpty())
        return;
    const QImage image = QImage(m_path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    emit completedFinal(image, QSize());
}
