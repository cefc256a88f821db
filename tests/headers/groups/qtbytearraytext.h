// Bytes, text and function wrappers.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
