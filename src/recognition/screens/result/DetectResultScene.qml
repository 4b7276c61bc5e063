import Valmora.Recognition

DetectResultPage {}
