// Bytes.
#pragma once
#include <QByteArray>
