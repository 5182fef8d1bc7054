#include "Accessible.h"

#include <QAccessibleWidget>

#include "Pictures.h"
#include "ScreenLine.h"

namespace brevik::windows {

namespace {

class ScreenLineAccessible : public QAccessibleWidget {
public:
    explicit ScreenLineAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) return static_cast<const ScreenLine*>(widget())->line();
        return QAccessibleWidget::text(t);
    }
};

class ClickAreaAccessible : public QAccessibleWidget {
public:
    explicit ClickAreaAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = area()->bordered();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) area()->click();
    }

private:
    ClickArea* area() const { return static_cast<ClickArea*>(widget()); }
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String(ScreenLine::staticMetaObject.className())) return new ScreenLineAccessible(w);
    if (className == QLatin1String(ClickArea::staticMetaObject.className())) return new ClickAreaAccessible(w);
    return nullptr;
}

}  // namespace

void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

}  // namespace brevik::windows
