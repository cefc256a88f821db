// An atomic integer.
#pragma once
#include <QAtomicInt>
