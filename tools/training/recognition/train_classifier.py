"""Trains the year-print classifier. Its input and output are described in src/platform/rectclassify/README.md."""

import numpy as np
import torch
from torch import nn
from torch.nn import functional

import common
from common import convolution

HEIGHT, WIDTH = 40, 80
BATCH = 64
FAKE1, FAKE2, ORIG1, ORIG2 = range(4)


def make_network():
    return nn.Sequential(
        convolution(1, 16, stride=2, kernel=5, padding=2),
        convolution(16, 32, stride=2),
        convolution(32, 32),
        convolution(32, 48, stride=2),
        convolution(48, 32),
        convolution(32, 64, kernel=(HEIGHT // 8, WIDTH // 8), padding=0),
        nn.Conv2d(64, 4, 1),
        nn.Flatten(),
    )


def standardised(patches):
    return (patches - patches.mean((2, 3), keepdim=True)) / (patches.std((2, 3), keepdim=True) + 4)


def spoiled(patches):
    """A little more warp, tone and noise than the simulator gave."""

    def uniform(low, high, shape=(1, 1, 1)):
        return torch.empty(len(patches), *shape).uniform_(low, high)

    warps = torch.eye(2, 3) + uniform(-0.05, 0.05, (2, 3))
    grid = functional.affine_grid(warps, patches.shape, align_corners=False)
    warped = functional.grid_sample(patches, grid, padding_mode="border", align_corners=False)
    patches = torch.where(uniform(0, 1) < 0.5, warped, patches)
    patches = 255 * (patches / 255) ** uniform(-0.4, 0.4).exp() * uniform(0.6, 1.1)
    return patches + torch.randn_like(patches) * uniform(-4, 6).clamp(min=0)


def main():
    options = common.start(__doc__, default_steps=5000)
    records = torch.from_numpy(np.fromfile(options.samples / "patches.bin", np.uint8)).view(-1, 1 + HEIGHT * WIDTH)
    records = records[torch.randperm(len(records))]
    labels, patches = records[:, 0].long(), records[:, 1:].reshape(-1, 1, HEIGHT, WIDTH)
    held_out = len(records) // 20
    network = make_network()
    if options.start_from:
        network.load_state_dict(torch.load(options.start_from))
    if options.refine:
        for name, (weight, bias) in common.exported_convolutions(options.refine).items():
            common.load_convolution(network, name.removeprefix("0."), weight, bias)
    # The rules ask a true print for up to 0.997, so doubt about one costs more than doubt about a fake.
    costs = torch.tensor([1.0, 1.0, 4.0, 4.0])

    def losses_of(picked):
        inputs = standardised(spoiled(patches[picked].float()))
        with common.fast_precision():
            logits = network(inputs).float()
        return {"cross entropy": functional.cross_entropy(logits, labels[picked], costs)}

    batches = (torch.randint(held_out, len(records), (BATCH,)) for _ in range(options.steps))
    peak_rate = 1e-3 if options.refine else 3e-3
    # The folded weights of a refined network hold the old statistics; new ones from small batches would undo them.
    common.train(network, batches, losses_of, options.steps, peak_rate, options.checkpoint, bool(options.refine))

    packaged = nn.Sequential(network, nn.Softmax(1)).eval()
    with torch.no_grad():
        probabilities = packaged(standardised(patches[:held_out].float()))
    for fake, true in (FAKE1, ORIG1), (FAKE2, ORIG2):
        sure = (probabilities[labels[:held_out] == true, true] >= 0.997).float().mean()
        fooled = (probabilities[labels[:held_out] == fake, true] >= 0.5).float().mean()
        print(f"held out, lettering {fake + 1}: {sure:.1%} of true prints reach 0.997, {fooled:.1%} of fakes 0.5")
    common.export(packaged, (1, 1, HEIGHT, WIDTH), options.model)


if __name__ == "__main__":
    main()
