#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The length of a sealing key in bytes.
inline constexpr int protectionKeySize = 32;

// What a place answered when asked for the key.
struct KeyLookup {
    // The key, when the place holds one.
    std::optional<QByteArray> key;
    // Why the place could not be asked; empty when it answered (with or without a key).
    QString failure;
};

// One place where the user's sealing key can be kept. The key itself never reaches a log.
class ProtectionKeyPlace {
public:
    virtual ~ProtectionKeyPlace() = default;
    // Names the place in log lines and errors.
    virtual QString name() const = 0;
    // The key held here, none, or why the place cannot be asked.
    virtual KeyLookup read() = 0;
    // Keeps the key here; false with the reason in error.
    virtual bool write(const QByteArray& key, QString& error) = 0;
    // Forgets the key kept here; true when none is left.
    virtual bool remove(QString& error) = 0;
};

// A key file that only its owner may read, in a folder that only its owner may enter.
class KeyFilePlace final : public ProtectionKeyPlace {
public:
    explicit KeyFilePlace(QString path) : path_(std::move(path)) {}
    QString name() const override;
    KeyLookup read() override;
    bool write(const QByteArray& key, QString& error) override;
    bool remove(QString& error) override;
    const QString& path() const { return path_; }

private:
    QString path_;
};

// A "user" key in the kernel's keyring of the user: it lasts while the system runs.
class KernelKeyringPlace final : public ProtectionKeyPlace {
public:
    explicit KernelKeyringPlace(QString description) : description_(std::move(description)) {}
    QString name() const override;
    KeyLookup read() override;
    bool write(const QByteArray& key, QString& error) override;
    bool remove(QString& error) override;

private:
    QString description_;
};

// An item of the session's secret service, found by its purpose; asked only when a session bus
// is offered, so that nothing starts a bus of its own.
class SecretServicePlace final : public ProtectionKeyPlace {
public:
    explicit SecretServicePlace(QString purpose) : purpose_(std::move(purpose)) {}
    QString name() const override;
    KeyLookup read() override;
    bool write(const QByteArray& key, QString& error) override;
    bool remove(QString& error) override;

private:
    QString purpose_;
};

// Finds the user's sealing key in its places, in their order of preference. Every place is read
// before a key is made, so that a key kept anywhere is found again; a new key goes to the first
// place that holds no key and reads it back, and a place that could not be asked is never
// written. A key file of the old kind is moved into the places once, and removed only after a
// place read it back.
class ProtectionKeyStore {
public:
    ProtectionKeyStore(std::vector<std::unique_ptr<ProtectionKeyPlace>> places,
                       std::unique_ptr<KeyFilePlace> oldPlace);

    // The key to seal with: the first one found, else a new one; empty with the reason in error.
    std::optional<QByteArray> sealingKey(QString& error);
    // Every key found, the sealing one first, to open what any of them sealed; makes none.
    std::vector<QByteArray> openingKeys(QString& error);

private:
    void lookUp();
    void moveOldKey(const QByteArray& key);
    bool keepNewKey(const QByteArray& key, QString& error);
    void found(const QByteArray& key, bool preferred);

    std::vector<std::unique_ptr<ProtectionKeyPlace>> places_;
    std::unique_ptr<KeyFilePlace> oldPlace_;
    std::mutex mutex_;
    bool lookedUp_ = false;
    std::vector<QByteArray> keys_;
    // The places that answered without a key: the only ones a key may be written to.
    std::vector<ProtectionKeyPlace*> emptyPlaces_;
};

// The current user's places: the secret service, a key file under the user's data location,
// then the kernel keyring; oldKeyPath is where earlier versions kept the key.
std::unique_ptr<ProtectionKeyStore> currentUserKeyStore(const QString& oldKeyPath,
                                                        const QString& keyFilePath);
