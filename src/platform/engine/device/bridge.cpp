/*
 * Looks up host classes, methods and fields by name in maps that DefineClass fills. Copies of a
 * HostObject share one set of members, and an empty handle or an unknown name throws a
 * BridgeError.
 */
#include "platform/engine/device/bridge.h"

namespace valmora {
namespace {

std::map<QString, HostObject> classes;

template <typename Member>
const Member& Find(const std::map<QString, Member>& members, const QString& name, const QString& owner) {
  const auto member = members.find(name);
  if (member == members.end()) throw BridgeError((owner + " has no " + name).toStdString());
  return member->second;
}

}  // namespace

HostObject::HostObject(HostMembers members) : members_(std::make_shared<HostMembers>(std::move(members))) {}

QVariant HostObject::Invoke(const QString& method, const QVariantList& arguments) const {
  if (!members_) throw BridgeError("No object to call " + method.toStdString() + " on");
  const auto kept = members_;  // The method may drop the last handle.
  return Find(kept->methods, method, kept->class_name)(arguments);
}

// The reference points into the shared members, so it is valid only while some handle keeps them.
const QVariant& HostObject::Field(const QString& field) const {
  if (!members_) throw BridgeError("No object to read " + field.toStdString() + " from");
  return Find(members_->fields, field, members_->class_name);
}

HostObject Bridge::Class(const QString& name) { return Find(classes, name, "The host"); }

HostObject Bridge::Activity() { return Class(kPlayerClass).Get<HostObject>("currentActivity"); }

void Bridge::DefineClass(HostMembers statics) {
  // Copied first, because the next line moves `statics` away.
  const QString name = statics.class_name;
  // A second definition replaces the first, but handles already given out keep the old members.
  classes.insert_or_assign(name, HostObject(std::move(statics)));
}

void Bridge::ForgetClasses() { classes.clear(); }

// Adapts a body without a result to the Method type; callers receive an invalid QVariant.
HostMembers::Method Bridge::Procedure(std::function<void(const QVariantList&)> body) {
  return [body = std::move(body)](const QVariantList& arguments) {
    body(arguments);
    return QVariant();
  };
}

}  // namespace valmora
