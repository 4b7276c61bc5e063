// Scenes and template instances by name.
//
// A template is a QML file named after the last step of its path, less all but letters and digits:
// "Prefabs/Sign/Canvas [Loupe]" is CanvasLoupe.qml, and the scene "FirstScene" is FirstScene.qml.
#pragma once

#include <QString>
#include <QUrl>

#include "platform/engine/event.h"
#include "platform/engine/scene/scene.h"

namespace valmora::SceneManager {

// Takes effect at the end of the frame; the last request wins. A scene that is unknown or does not load is
// logged, and the present one stays.
void LoadScene(const QString& name);

// Null and empty before the first scene.
Scene* ActiveScene();
QString ActiveSceneName();

// Raised between the end of one scene and the making of the next.
inline Event<> OnSceneLoading;
// Raised once the new scene is made, before its components start.
inline Event<> OnSceneLoaded;

// Makes an instance of a template, named "<last step of the path>(Clone)". Throws when it does not load.
Node* Instantiate(const QString& path, QQuickItem* parent);

// Ends the node's components and takes it out of the scene at once; its memory goes at the end of the frame.
void Destroy(Node* node);
void DestroyChildren(Node* node);

// Lets the node outlive its scene. Its template should be instantiated on its own, because bindings end
// with the template that made them.
void DontDestroyOnLoad(Node* node);

// The node of that objectName in the scene or among those that outlive it, or null.
Node* FindNode(const QString& name);

// Calls the invokable `method` of each component of the named node, with the text if it takes one.
// A message that nobody takes is logged.
void SendMessage(const QString& node_name, const QString& method, const QString& text = {});

bool HasTemplate(const QString& path);
void AddTemplate(const QString& path, const QUrl& file);

// For the engine.
bool LoadRequestedScene();
void DeleteDestroyed();
void Clear();

}  // namespace valmora::SceneManager
