#include "model/overwatch.h"

#include <mutex>

Overwatch::Overwatch(AppInfo info, std::shared_ptr<Datacenters> datacenters, std::optional<AppRules> rules,
                     QObject* parent)
    : App(info, std::move(datacenters), std::move(rules), parent) {
    sessions_.max_load_factor(1.0f);
    sessions_.rehash(8);
    connect(this, &App::new_property_from_disk_created, this, &Overwatch::on_property_loaded);
}

void Overwatch::reset() {
    clear_specific_ds();
    App::reset();
}

QString Overwatch::specific_ds_alias() const {
    std::shared_lock lock(alias_lock_);
    return specific_ds_alias_;
}

bool Overwatch::is_excluded_server(const boost::asio::ip::address& address) const {
    std::shared_lock lock(excluded_lock_);
    return excluded_servers_.lookup(address);
}

void Overwatch::clear_specific_ds() {
    IpPrefixSet empty;  // built outside the lock, swapped in under it
    {
        std::unique_lock lock(excluded_lock_);
        excluded_servers_.swap(empty);
    }
    use_specific_ds_.store(false);
    set_property(UseSpecificDsProperty, false, true);
}

void Overwatch::on_property_loaded(const QString& name, const QVariant& value) {
    if (name == QLatin1String(UseSpecificDsProperty)) {
        use_specific_ds_.store(value.toBool());
    } else if (name == QLatin1String(SpecificDsAliasProperty)) {
        std::unique_lock lock(alias_lock_);
        specific_ds_alias_ = value.toString();
    }
}
