#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <list>

class App;
class AppsRegistry;

// The applications the user used lately, most recent first: those turned on
// before those turned off, kept across runs as one text setting of their ids.
// An application the registry released meanwhile reads as none and is skipped.
class RecentApps final : public QObject {
    Q_OBJECT
public:
    explicit RecentApps(QObject* parent = nullptr);

    void load(AppsRegistry* registry);
    // Makes the application the most recent one of its state's list.
    void touch(App* app);
    bool remove(App* app);
    void onAppEnabledChanged(App* app);
    // Visits the enabled list, then the disabled one, until the callable returns false.
    void forEach(std::function<bool(App*)> visit) const;
    void clear();
    void save();

signals:
    void changed();

private:
    struct Entry {
        QPointer<App> app;
        int id = 0;  // kept, so a released application is still written back
    };
    using List = std::list<Entry>;

    void insert(App* app, bool front);
    List& listOf(const App* app);
    static void eraseId(List& list, int id);

    QSet<int> ids_;
    List enabled_;
    List disabled_;
};
