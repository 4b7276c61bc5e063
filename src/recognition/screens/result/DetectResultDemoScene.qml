import Valmora.Engine
import Valmora.Recognition

DetectResultPage {
    id: page

    Node {
        DetectSceneResultDemoController { detectResultSceneController: page.controller }
    }
}
