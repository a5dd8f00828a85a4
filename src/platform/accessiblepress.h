#pragma once

#include <QAccessibleWidget>

#include <functional>
#include <utility>

// A widget to assistive technology with a press action that does what a click on it does.
class PressableAccessible : public QAccessibleWidget
{
public:
    PressableAccessible(QWidget* widget, QAccessible::Role role, std::function<void()> press)
        : QAccessibleWidget(widget, role), press_(std::move(press))
    {
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            press_();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    std::function<void()> press_;
};
