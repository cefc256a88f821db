// A widget with text and variants.
#pragma once
#include <QString>
#include <QVariant>
#include <QWidget>
