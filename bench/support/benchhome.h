#pragma once
// A fresh home for one run of the bundle's capdeck: its own HOME and XDG
// folders under a root, the environment that points the program at them, a
// user who has quit once before (the first quit asks nothing), and options
// written to its settings file by the program's own store.

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>

namespace CapdeckBench {

class BenchHome
{
public:
    explicit BenchHome(const QString &root);

    QString root() const { return m_root; }
    // Where the engine writes its logs (the XDG config folder).
    QString configDir() const { return m_root + QStringLiteral("/config"); }
    // HOME and the XDG folders set in `env`.
    void applyTo(QProcessEnvironment &env) const;
    // The options set and the settings file written as the program writes it;
    // false when the file could not be written.
    bool writeOptions(const QJsonObject &options) const;

private:
    QString m_root;
};

} // namespace CapdeckBench
