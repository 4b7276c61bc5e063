"""What the trainers of the two recognition models share: options, the training loop and the export."""

import argparse
import math
import time
from pathlib import Path

import cv2
import torch
from torch import nn

SEED = 20


def start(description, default_steps):
    """Reads the command line and seeds the run."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("samples", type=Path, help="the folder that recognition_samples wrote")
    parser.add_argument("model", type=Path, help="the ONNX file to write")
    parser.add_argument("--steps", type=int, default=default_steps)
    parser.add_argument("--seed", type=int, default=SEED, help="of the weights and batches; another shows the spread")
    parser.add_argument(
        "--start-from", type=Path, help="a checkpoint of an earlier run; of the detector, of its first network"
    )
    parser.add_argument(
        "--refine",
        type=Path,
        help="an exported model whose weights to start from; its batch statistics are then kept as they are",
    )
    options = parser.parse_args()
    options.checkpoint = options.samples.with_suffix(".pt")
    torch.manual_seed(options.seed)
    cv2.setNumThreads(0)
    return options


def convolution(inputs, outputs, stride=1, kernel=3, padding=1):
    return nn.Sequential(
        nn.Conv2d(inputs, outputs, kernel, stride, padding, bias=False),
        nn.BatchNorm2d(outputs),
        nn.ReLU(inplace=True),
    )


def exported_convolutions(path, within=None):
    """The weights and biases of an exported model's convolutions, by the name of their module; with `within`,
    of those in the module of that name only."""
    model = cv2.dnn.readNetFromONNX(str(path))
    weights = {}
    for name in model.getLayerNames():
        layer_id = model.getLayerId(name)
        if within and f"/{within}/" not in name:
            continue
        if model.getLayer(layer_id).type == "Convolution":
            weight, bias = (torch.from_numpy(model.getParam(layer_id, k).copy()) for k in range(2))
            weights[name.split("/")[-2]] = weight, bias.flatten()
    return weights


def load_convolution(network, name, weight, bias):
    """Loads one exported convolution, whose batch normalisation the export folded into it."""
    modules = dict(network.named_modules())
    with torch.no_grad():
        modules[name].weight.copy_(weight)
        if modules[name].bias is not None:
            modules[name].bias.copy_(bias)
            return
        norm = modules[name[:-1] + "1"]
        norm.weight.fill_(1)
        norm.bias.copy_(bias)
        norm.running_mean.zero_()
        norm.running_var.fill_(1 - norm.eps)


def fast_precision():
    """bfloat16 nearly doubles the speed on a processor that has it, and is very slow on any other."""
    return torch.autocast("cpu", torch.bfloat16, enabled="avx512_bf16" in Path("/proc/cpuinfo").read_text())


def train(network, batches, losses_of, steps, peak_rate, checkpoint, keep_statistics=False, name=""):
    """Takes one step for each of `steps` batches, saving the weights to `checkpoint` as it goes. `losses_of(batch)`
    gives named losses, whose sum is minimised. With `keep_statistics` the batch normalisations stay as they are.
    `name` heads each line of progress, where two networks learn at once."""
    network.to(memory_format=torch.channels_last).train()
    if keep_statistics:
        for module in network.modules():
            if isinstance(module, nn.BatchNorm2d):
                module.eval()
    optimiser = torch.optim.AdamW(
        [
            {"params": [p for p in network.parameters() if p.dim() > 1], "weight_decay": 0.05},
            {"params": [p for p in network.parameters() if p.dim() <= 1], "weight_decay": 0},
        ],
        lr=peak_rate,
        betas=(0.9, 0.98),
    )
    schedule = torch.optim.lr_scheduler.LambdaLR(
        optimiser, lambda step: min((step + 1) / 100, (1 + math.cos(math.pi * step / steps)) / 2)
    )

    began = time.monotonic()
    recent = []
    for step, batch in enumerate(batches, 1):
        losses = losses_of(batch)
        optimiser.zero_grad(set_to_none=True)
        sum(losses.values()).backward()
        nn.utils.clip_grad_norm_(network.parameters(), 5)
        optimiser.step()
        schedule.step()

        recent.append([loss.item() for loss in losses.values()])
        if step % 100 == 0 or step == steps:
            means = ", ".join(f"{loss} {mean:.4f}" for loss, mean in zip(losses, torch.tensor(recent).mean(0)))
            heading = f"{name}: " if name else ""
            print(f"{heading}step {step} of {steps}, {time.monotonic() - began:.0f} s: {means}", flush=True)
            torch.save(network.state_dict(), checkpoint)
            recent.clear()


def export(network, input_shape, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    network.eval().to(memory_format=torch.contiguous_format)
    torch.onnx.export(
        network, torch.zeros(input_shape), str(path), opset_version=11, input_names=["input"], output_names=["output"]
    )
    print(f"wrote {path}, {path.stat().st_size / 1e6:.2f} MB")
