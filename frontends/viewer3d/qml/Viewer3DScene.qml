import QtQuick
import QtQuick3D
import QtQuick3D.AssetUtils
import Viewer3D

// The built-in scene: a ground that can mirror the objects, objects of several sizes (the
// pebbles small enough for pixel-size culling), a sun that casts shadows and a fill light. The
// host sets the properties below from the applied quality; the camera is the user's.
Item {
    id: root
    focus: true

    property bool groundShadow: false
    property bool objectShadow: false
    property int shadowMapQuality: Light.ShadowMapQualityHigh
    property real aoStrength: 0
    property real aoSoftness: 0
    property int aoSampleRate: 2
    property bool groundReflection: false
    property int objectReflection: 0
    property real detail: 1.0
    property real downsampling: 1.0
    property int cullMinPixelSize: 0
    property int accumulation: 0
    property bool bloom: false
    property int bloomQuality: 1
    property bool depthOfField: false
    property bool outline: false
    // The user's own glTF 2.0 model, shown instead of the built-in objects once it loaded.
    property url sceneSource: ""
    readonly property bool ownScene: userScene.status === RuntimeLoader.Success
    readonly property string sceneError: userScene.status === RuntimeLoader.Error ? userScene.errorString : ""
    property color skyTop: "#96a0af"
    property color skyHorizon: "#e1e4ea"
    property color groundColor: "#c8c8cd"

    property real yaw: 25
    property real pitch: 22
    property real distance: 650
    property vector3d target: Qt.vector3d(0, 40, 0)

    // Any change of the camera by the user.
    signal cameraMoved()

    function orbit(dYaw, dPitch) {
        yaw = yaw + dYaw
        pitch = Math.max(2, Math.min(85, pitch + dPitch))
        cameraMoved()
    }
    function zoom(factor) {
        distance = Math.max(150, Math.min(2500, distance * factor))
        cameraMoved()
    }
    function pan(dx, dy) {
        const right = camera.right, up = camera.up, k = distance / 600
        target = Qt.vector3d(target.x - (right.x * dx - up.x * dy) * k,
                             target.y - (right.y * dx - up.y * dy) * k,
                             target.z - (right.z * dx - up.z * dy) * k)
        cameraMoved()
    }
    // The projected diameter, in the widget's pixels, of a sphere at a point.
    function projectedSize(radius, point) {
        const c = camera.scenePosition
        const dx = point.x - c.x, dy = point.y - c.y, dz = point.z - c.z
        const d = Math.max(1, Math.sqrt(dx * dx + dy * dy + dz * dz))
        return 2 * radius * root.height / (2 * d * Math.tan(camera.fieldOfView * Math.PI / 360))
    }
    function shown(radius, point) {
        return cullMinPixelSize <= 0 || projectedSize(radius, point) >= cullMinPixelSize
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.skyTop }
            GradientStop { position: 1.0; color: root.skyHorizon }
        }
    }

    View3D {
        id: view
        objectName: "view"
        width: Math.ceil(root.width / root.downsampling)
        height: Math.ceil(root.height / root.downsampling)
        scale: root.downsampling
        transformOrigin: Item.TopLeft
        camera: camera

        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: root.accumulation > 0 ? SceneEnvironment.ProgressiveAA : SceneEnvironment.NoAA
            antialiasingQuality: root.accumulation >= 3 ? SceneEnvironment.VeryHigh
                               : root.accumulation === 2 ? SceneEnvironment.High : SceneEnvironment.Medium
            aoStrength: root.aoStrength
            aoSoftness: root.aoSoftness
            aoSampleRate: root.aoSampleRate
            aoDistance: 40
            aoDither: false
            effects: {
                const chosen = []
                if (root.outline) chosen.push(outlineEffect)
                if (root.depthOfField) chosen.push(depthOfFieldEffect)
                if (root.bloom) chosen.push(bloomEffect)
                return chosen
            }
        }

        // The project's own passes (the ready-made bloom and depth of field abort the process at
        // its exit on this Qt).
        Effect {
            id: bloomEffect
            property int radius: root.bloomQuality
            property real threshold: 0.8
            property real strength: 0.9
            passes: Pass { shaders: Shader { stage: Shader.Fragment; shader: "Viewer3DBloom.frag" } }
        }
        Effect {
            id: depthOfFieldEffect
            property real focusDistance: root.distance
            property real focusRange: 450
            property real maxBlur: 6
            passes: Pass { shaders: Shader { stage: Shader.Fragment; shader: "Viewer3DDepthOfField.frag" } }
        }
        Effect {
            id: outlineEffect
            passes: Pass { shaders: Shader { stage: Shader.Fragment; shader: "Viewer3DOutline.frag" } }
        }

        Node {
            id: orbitNode
            position: root.target
            eulerRotation: Qt.vector3d(-root.pitch, root.yaw, 0)
            PerspectiveCamera {
                id: camera
                z: root.distance
                fieldOfView: 40
                clipNear: 10
                clipFar: 6000
            }
        }

        DirectionalLight {
            eulerRotation: Qt.vector3d(-55, -35, 0)
            brightness: 1.1
            castsShadow: root.groundShadow || root.objectShadow
            shadowMapQuality: root.shadowMapQuality
            shadowFactor: 80
            shadowMapFar: 2500
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-30, 150, 0)
            brightness: 0.35
        }

        // A probe renders its cube map once, when made: one per quality, made when chosen.
        component Probe: ReflectionProbe {
            refreshMode: ReflectionProbe.FirstFrame
            position: Qt.vector3d(0, 80, 0)
            boxSize: Qt.vector3d(1200, 600, 1200)
        }
        Loader3D {
            active: root.objectReflection === 1
            sourceComponent: Probe { quality: ReflectionProbe.Low }
        }
        Loader3D {
            active: root.objectReflection >= 2
            sourceComponent: Probe { quality: ReflectionProbe.High }
        }

        component Objects: Node {
            id: objects
            property bool mirrored: false
            readonly property int culling: mirrored ? Material.NoCulling : Material.BackFaceCulling
            readonly property bool reflective: root.objectReflection > 0 && !mirrored

            Model {
                position: Qt.vector3d(-100, 70, 0)
                scale: Qt.vector3d(70, 70, 70)
                geometry: SphereGeometry { detail: root.detail }
                castsShadows: !objects.mirrored
                receivesShadows: root.objectShadow && !objects.mirrored
                receivesReflections: objects.reflective
                materials: PrincipledMaterial {
                    baseColor: "#c8553d"; metalness: 0.35; roughness: 0.2; cullMode: objects.culling
                }
            }
            Model {
                source: "#Cube"
                position: Qt.vector3d(95, 55, -30)
                eulerRotation.y: 25
                scale: Qt.vector3d(1.1, 1.1, 1.1)
                castsShadows: !objects.mirrored
                receivesShadows: root.objectShadow && !objects.mirrored
                receivesReflections: objects.reflective
                materials: PrincipledMaterial {
                    baseColor: "#3d7cc8"; metalness: 0.5; roughness: 0.15; cullMode: objects.culling
                }
            }
            Model {
                source: "#Cylinder"
                position: Qt.vector3d(10, 70, -170)
                scale: Qt.vector3d(0.5, 1.4, 0.5)
                castsShadows: !objects.mirrored
                receivesShadows: root.objectShadow && !objects.mirrored
                receivesReflections: objects.reflective
                materials: PrincipledMaterial {
                    baseColor: "#e0b040"; metalness: 0.2; roughness: 0.3; cullMode: objects.culling
                }
            }
            Repeater3D {
                model: [
                    [190, 22, 90, 22], [-230, 18, 120, 18], [-20, 14, 140, 14],
                    [60, 7, 200, 7], [-80, 6, 230, 6], [140, 5, 240, 5], [-150, 4, 210, 4],
                    [10, 4.5, 260, 4.5], [230, 6, 190, 6], [-260, 5, 40, 5]
                ]
                delegate: Model {
                    readonly property vector3d point: Qt.vector3d(modelData[0], modelData[1], modelData[2])
                    readonly property real radius: modelData[3]
                    position: point
                    scale: Qt.vector3d(radius, radius, radius)
                    visible: root.shown(radius, point)
                    geometry: SphereGeometry { detail: root.detail }
                    castsShadows: !objects.mirrored
                    receivesShadows: root.objectShadow && !objects.mirrored
                    materials: PrincipledMaterial {
                        baseColor: "#5a9e5a"; roughness: 0.5; cullMode: objects.culling
                    }
                }
            }
        }

        Objects { visible: !root.ownScene }
        // The planar reflection: the objects mirrored under a ground that lets them through.
        Objects {
            mirrored: true
            visible: root.groundReflection && !root.ownScene
            scale: Qt.vector3d(1, -1, 1)
        }
        // The user's model, scaled to the built-in objects' extent and standing on the ground.
        RuntimeLoader {
            id: userScene
            source: root.sceneSource
            readonly property vector3d extent: bounds.maximum.minus(bounds.minimum)
            readonly property real fit: 400 / Math.max(0.000001, Math.max(extent.x, Math.max(extent.y, extent.z)))
            scale: Qt.vector3d(fit, fit, fit)
            position: Qt.vector3d(-(bounds.minimum.x + extent.x / 2) * fit, -bounds.minimum.y * fit,
                                  -(bounds.minimum.z + extent.z / 2) * fit)
        }
        Model {
            source: "#Rectangle"
            y: -260
            eulerRotation.x: -90
            scale: Qt.vector3d(60, 60, 1)
            visible: root.groundReflection
            materials: PrincipledMaterial { baseColor: Qt.darker(root.groundColor, 1.6); lighting: PrincipledMaterial.NoLighting }
        }
        Model {
            objectName: "ground"
            source: "#Rectangle"
            eulerRotation.x: -90
            scale: Qt.vector3d(60, 60, 1)
            castsShadows: false
            receivesShadows: root.groundShadow
            materials: PrincipledMaterial {
                baseColor: root.groundColor
                roughness: 0.6
                opacity: root.groundReflection ? 0.72 : 1.0
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        property point last
        onPressed: (mouse) => { last = Qt.point(mouse.x, mouse.y); root.forceActiveFocus() }
        onPositionChanged: (mouse) => {
            const dx = mouse.x - last.x, dy = mouse.y - last.y
            last = Qt.point(mouse.x, mouse.y)
            if (mouse.buttons & Qt.LeftButton) root.orbit(-dx * 0.4, dy * 0.3)
            else root.pan(dx, dy)
        }
        onWheel: (wheel) => root.zoom(wheel.angleDelta.y > 0 ? 0.9 : 1.1)
    }

    Keys.onPressed: (event) => {
        const step = (event.modifiers & Qt.ShiftModifier) ? "pan" : "orbit"
        switch (event.key) {
        case Qt.Key_Left: step === "pan" ? pan(20, 0) : orbit(5, 0); break
        case Qt.Key_Right: step === "pan" ? pan(-20, 0) : orbit(-5, 0); break
        case Qt.Key_Up: step === "pan" ? pan(0, 20) : orbit(0, 4); break
        case Qt.Key_Down: step === "pan" ? pan(0, -20) : orbit(0, -4); break
        case Qt.Key_Plus: case Qt.Key_Equal: case Qt.Key_PageUp: zoom(0.9); break
        case Qt.Key_Minus: case Qt.Key_PageDown: zoom(1.1); break
        default: return
        }
        event.accepted = true
    }
}
