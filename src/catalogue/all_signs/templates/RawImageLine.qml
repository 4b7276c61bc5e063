import Valmora.Engine

// The leader line of a callout. It grows leftward from its position.
RawImage {
    pivot: "1,0.5"
    sizeDelta: "0,4"
}
