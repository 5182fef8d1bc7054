#pragma once
// Ends the process as soon as a window has painted for the first time: the start-up probes
// time a whole process from its start to its first paint, and nothing after it.
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class ExitAtFirstPaint : public QObject {
public:
    explicit ExitAtFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The paint itself and the flush that follows it run first; then the process ends,
        // without tearing anything down.
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};
