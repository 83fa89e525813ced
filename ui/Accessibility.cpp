// SPDX-License-Identifier: GPL-3.0-or-later
// The accessibility factory for the classic widgets: role, checked state and press action.
#include "Accessibility.h"

#include "ClassicWidgets.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace zorbalo::ui {

namespace {

// The role and the checked state live as dynamic properties on the widget, so they survive a
// deleted interface: the factory reads the role when it makes an interface, and state() reads the
// checked flag each time it is asked.
constexpr const char* RoleProperty = "zorbaloAccessibleRole";
constexpr const char* CheckedProperty = "zorbaloAccessibleChecked";

// Made for every widget that was given a role; check boxes add checkable and the stored checked
// flag, and buttons or check boxes with a click handler offer a click action.
class ClassicAccessible : public QAccessibleWidget {
public:
    ClassicAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (role() == QAccessible::CheckBox) {
            state.checkable = true;
            state.checked = widget()->property(CheckedProperty).toBool();
        }
        return state;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Put first so that a screen reader's default action is the click.
        if (Clicks()) names.prepend(ClickAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == ClickAction() && Clicks()) {
            // A disabled widget swallows the action: it neither clicks nor falls through to the
            // base action.
            if (widget()->isEnabled()) Clicks()->OnClick();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    Clickable<QWidget>* Clicks() const {
        // Only buttons and check boxes click; a widget that is no Clickable<QWidget> (a Label is a
        // Clickable<QLabel>) or has no OnClick offers no action.
        if (role() != QAccessible::Button && role() != QAccessible::CheckBox) return nullptr;
        auto* clickable = dynamic_cast<Clickable<QWidget>*>(widget());
        return clickable && clickable->OnClick ? clickable : nullptr;
    }
    QString ClickAction() const {
        return role() == QAccessible::CheckBox ? toggleAction() : pressAction();
    }
};

// A null result for other objects, and for widgets without a role, leaves them to Qt's own
// interfaces.
QAccessibleInterface* ClassicFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid()) return nullptr;
    return new ClassicAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    // The static's initialiser runs once, on the first call, so the factory is installed once
    // however many widgets get roles.
    static const bool installed = [] {
        QAccessible::installFactory(ClassicFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(RoleProperty, static_cast<int>(role));
    // A label's text may have made its plain interface already; the next query makes ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    // An interface that already has the wanted role stays as it is.
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void MarkDecoration(QWidget* widget) {
    SetAccessibleRole(widget, QAccessible::Graphic);
    widget->setAccessibleName(QCoreApplication::translate("Accessibility", "decoration"));
}

void SetAccessibleText(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void SetAccessibleChecked(QWidget* widget, bool checked) {
    // The event only says that checked changed; the reader then asks state() for the value, which
    // is why the property is set first.
    if (widget->property(CheckedProperty).toBool() == checked) return;
    widget->setProperty(CheckedProperty, checked);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace zorbalo::ui
