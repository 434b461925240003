// Driving a modal window from a test: the action runs once the window has opened, inside its
// own event loop, whatever events the test's clicks process before it opens.
#pragma once

#include "platform/qt/prossimamodale.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

using platform::qt::AllaProssimaModale;
