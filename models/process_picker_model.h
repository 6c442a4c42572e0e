#pragma once

#include <QAbstractListModel>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/win/host_roots.h"

// The running programs the user can tick, one row per executable path in the
// order the paths were first met.
class ProcessPickerModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(uint numSelected READ numSelected NOTIFY numSelectedProcessesChanged)
public:
    enum ModelRoles { ExePath = Qt::UserRole, Name, Process, FirstPid };
    Q_ENUM(ModelRoles)

    explicit ProcessPickerModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Only the tick (check-state role) is editable.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds a row for the path unless it has one already.
    void addProcess(std::uint32_t pid, const std::wstring& path);
    void clear();
    uint numSelected() const { return numSelected_; }
    // Where process names are read; tests point it at a fixture tree.
    void setHostRoots(const HostRoots& roots) { roots_ = roots; }

signals:
    void numSelectedProcessesChanged(uint val);

private:
    struct ProcessRow {
        QString exePath;
        QString process;
        QString name;
        std::uint32_t firstPid = 0;
        bool selected = false;
    };

    std::vector<ProcessRow> rows_;
    std::unordered_set<std::wstring> listedPaths_;
    uint numSelected_ = 0;
    HostRoots roots_;
};
