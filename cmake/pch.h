// Qt headers used across the code base, precompiled once.
#pragma once
#ifdef __cplusplus
#include <QtCore/QtCore>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QPainter>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>
#include <QtWidgets/QWidget>
#include <memory>
#include <vector>
#endif
