/*
 * Pins one destination server of the application and excludes the address ranges of the others.
 * The choice is an atomic flag, an alias and a prefix set, the last two each under its own lock,
 * and the flag and alias are also written as properties and taken back when those load.
 */
#include "model/overwatch.h"

#include <mutex>

#include "core/log.h"
#include "model/proxy_rule.h"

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
    // A shared lock is enough even though the lookup may make a missing trie, because IpPrefixSet
    // settles that between concurrent readers.
    std::shared_lock lock(excluded_lock_);
    return excluded_servers_.lookup(address);
}

bool Overwatch::set_specific_ds(std::uint64_t index) {
    // Built outside the lock so the packet thread never waits for the walk.
    IpPrefixSet excluded;
    QString alias;
    std::uint64_t position = 0;
    if (const auto& all = rules()) {
        for (const auto& rule : *all) {
            if (!rule || rule->kind != ProxyRule::Kind::ForceRegion) {
                continue;
            }
            // Only ForceRegion rules advance the position: with three of them and index 1, the
            // first and third are excluded.
            if (position++ != index) {
                if (rule->remote_ip) {
                    excluded.copyFrom(*rule->remote_ip);
                }
                continue;
            }
            const QString own = rule->alias ? QString::fromStdString(*rule->alias) : QString();
            if (own.isEmpty() && specific_ds_alias().isEmpty()) {
                return true;
            }
            alias = own;
        }
    }
    // Either the index is past the last server or the chosen one has no alias; nothing has been
    // changed yet.
    if (alias.isEmpty()) {
        logError("No destination server at index {} for application {}", index, id());
        return false;
    }
    replace_excluded_servers(excluded);
    {
        std::unique_lock lock(alias_lock_);
        specific_ds_alias_ = alias;
    }
    set_property(SpecificDsAliasProperty, alias, true);
    // The flag is set after the set and alias, so a thread that sees it turn true finds both in
    // place.
    use_specific_ds_.store(true);
    set_property(UseSpecificDsProperty, true, true);
    return true;
}

void Overwatch::replace_excluded_servers(IpPrefixSet& servers) {
    std::unique_lock lock(excluded_lock_);
    // The old set leaves through the argument and is destroyed by the caller, after the lock is
    // released.
    excluded_servers_.swap(servers);
}

void Overwatch::clear_specific_ds() {
    IpPrefixSet empty;  // built outside the lock, swapped in under it
    replace_excluded_servers(empty);
    // The alias stays, so set_specific_ds() will then reject a server without one.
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
