// The one way to the phone's own classes: handles whose methods and fields are reached by name.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace valmora {

// A class or member that the host does not have.
class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What stands behind a handle. A host makes these, and so does the application for its callbacks.
struct HostMembers {
  using Method = std::function<QVariant(const QVariantList& arguments)>;

  QString class_name;
  std::map<QString, Method> methods;
  std::map<QString, QVariant> fields;
};

// A handle to an object or a class of the host, or to nothing. The last copy releases the object.
class HostObject {
 public:
  HostObject() = default;
  explicit HostObject(HostMembers members);

  explicit operator bool() const { return members_ != nullptr; }

  template <typename Result = void, typename... Arguments>
  Result Call(const QString& method, const Arguments&... arguments) const {
    const QVariant result = Invoke(method, {ToVariant(arguments)...});
    if constexpr (!std::is_void_v<Result>) return result.value<Result>();
  }

  template <typename Result>
  Result Get(const QString& field) const {
    return Field(field).value<Result>();
  }

  QVariant Invoke(const QString& method, const QVariantList& arguments) const;

 private:
  template <typename T>
  static QVariant ToVariant(const T& value) {
    if constexpr (std::is_convertible_v<T, const char*>) {
      return QString(value);
    } else {
      return QVariant::fromValue(value);
    }
  }

  const QVariant& Field(const QString& field) const;

  std::shared_ptr<const HostMembers> members_;
};

namespace Bridge {

// The engine's player class; its field "currentActivity" is the application's activity.
inline constexpr char kPlayerClass[] = "valmora.host.Player";
// The plug-ins that every host carries.
inline constexpr char kCompassPlugin[] = "valmora.host.CompassPlugin";
inline constexpr char kPermissionPlugin[] = "valmora.host.PermissionPlugin";
inline constexpr char kRuntimePermissions[] = "valmora.host.RuntimePermissions";
// Lends the tracker its camera: "acquire" gives the source's name and its lead-in, "release" gives it back.
inline constexpr char kCameraService[] = "valmora.host.CameraService";
// The static method of a class that makes its objects.
inline constexpr char kConstructor[] = "<init>";

// The answers of the runtime-permission plug-in's "requestPermission".
enum class Permission { Denied, Granted, ShouldAsk };

// A handle to the static members of a class.
HostObject Class(const QString& name);
HostObject Activity();

template <typename... Arguments>
HostObject New(const QString& class_name, const Arguments&... arguments) {
  return Class(class_name).Call<HostObject>(kConstructor, arguments...);
}

// For the host. A class of the same name is replaced.
void DefineClass(HostMembers statics);
void ForgetClasses();

// A method that has no result.
HostMembers::Method Procedure(std::function<void(const QVariantList& arguments)> body);

}  // namespace Bridge
}  // namespace valmora

Q_DECLARE_METATYPE(valmora::HostObject)
